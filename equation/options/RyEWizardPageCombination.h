#pragma once

#include <QWizardPage>

// Interview page: how combinations and permutations are written. comb1
// shows the notation the styles page stores as PermCombStyle 2, comb2 as 0,
// comb3 as 1.
// Each picture is a radio button and a boolean wizard field; nothing reads
// the answers yet.
class RyEWizardPageCombination : public QWizardPage
{
public:
    RyEWizardPageCombination();
};
