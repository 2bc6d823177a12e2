#pragma once

class QWizard;
class RyOptionGraph4;

// What the first-start interview does with its pages' fields. The wizard
// that shows the pages belongs to the main window; these are its contract
// with the pages.

// Adds the twelve interview pages to the wizard in the order they are shown,
// the graph pages first and the axis pages after them. The wizard owns them.
void addInterviewPages(QWizard& wizard);

// Checks, on each page, the picture that matches the options; the axis pages
// read the x axis. Setting a field to false never unchecks the checked button
// of a page, so a page whose options match no picture keeps its previous
// answer (none on the first showing).
void presetInterviewFields(QWizard& wizard, const RyOptionGraph4& options);

// Writes the answers into the options: the two-way graph answers take the
// field of their first picture; the mark sizes are 8, 5 or else 3 for all ten
// default styles; an axis page without a checked picture leaves its options
// as they are, except the grid page, whose answer is always written; the axis
// answers go to the x and the y axis alike.
void applyInterviewFields(const QWizard& wizard, RyOptionGraph4& options);
