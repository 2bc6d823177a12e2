#pragma once

// While a document loads, these tell the record readers which generation of
// the document layout they read. The document and collection readers set
// them; the record readers only read them. Both keep their last values after
// loading ends.

// 6 once a document's header is accepted, 5 when the collection record of
// the present data-stream layout is read, 4 for a single graph of the older
// archive layout; 0 until the first document is read.
extern int LoadingVersion;

// True with generations 6 and 5 (data-stream layout), false with generation 4
// (older archive layout).
extern bool FileFromQT;
