#pragma once

// The three calls of the Mathomatic library that the algebra front end uses,
// answered by one `mathomatic` program running beside this one
// (RyMathomaticSession). Only the GUI thread calls them.

// Prepares the library; always succeeds. The program itself starts on the
// first command line.
int matho_init();

// Processes one zero-terminated command line (Latin-1; only the text before
// the first line break is used; 2000 bytes or more are refused). Returns
// nonzero on success. `*outputp` is set to the answer as zero-terminated
// UTF-8 text, or to null when there is none; the text stays valid until the
// next call and must not be freed.
int matho_process(const char* input, char** outputp);

// Forgets every equation entered so far.
void clear_all();
