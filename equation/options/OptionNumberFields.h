#pragma once

// The numbers typed into the equation option pages (the tab width, the
// matrix gaps, the standard font size) are read as every number field of the
// program reads them, as the entry y=<text>, and a text that does not read
// is marked (widgets/RefusedFields.h) and stores nothing. That reader lies
// above the equation library: the program installs the field operations of
// its dialogs (dialogs/PreferenceFields.h) at start-up, before an options
// dialog can open, and a test installs the same. While none are installed
// the pages mark nothing and take none of the numbers typed into them.

class QComboBox;
class QLineEdit;
class QString;

struct RyOptionNumberFields {
    // Marks the field while its text is no whole number from `lowest` to
    // `highest`.
    void (*markInteger)(QLineEdit* edit, int lowest, int highest) = nullptr;
    // The text as a whole number, truncated toward zero; `previous` for a
    // text the field marks.
    int (*readInteger)(const QLineEdit* edit, int previous, int lowest, int highest) = nullptr;
    // Marks the field while its text is no number from `lowest` to `highest`.
    void (*markDecimal)(QLineEdit* edit, double lowest, double highest) = nullptr;
    // The text as a number; `previous` for a text the field marks.
    double (*readDecimal)(const QLineEdit* edit, double previous, double lowest, double highest) = nullptr;
    // Marks the editable size combo while its text is no font size.
    void (*markFontSize)(QComboBox* size) = nullptr;
    // The font size of the text in points; false for a text the size field
    // marks.
    bool (*readFontSize)(const QString& text, double& points) = nullptr;
};

// Installs the operations for the pages made from now on and returns the
// ones in force before.
RyOptionNumberFields setOptionNumberFields(const RyOptionNumberFields& fields);
// The operations in force; all null while none are installed.
const RyOptionNumberFields& optionNumberFields();
