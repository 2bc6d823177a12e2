#pragma once

// How much wider than measured a tall bracket is drawn: the operating
// system's resolution over the resolution of the device the document view
// last painted on. The document view sets it at every paint, a graphic
// collection when it changes its display mode. Process-wide, GUI thread only.
//
// Starts at 1 so that brackets measured before the first paint of a document
// view keep their natural width (at 0 they would have none).
extern double GLOBAL_DisplayFactor;
