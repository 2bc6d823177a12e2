#pragma once

// Installs the properties dialogs as the editors of the graph library,
// which lies below the dialogs and reaches them only through these: the
// function editor, the annotation editor and the editor of each overlay
// kind; and the number fields of the dialogs as those of the equation
// options, whose pages lie below them too. Called once at start-up, before
// the first page is made. Installs the tool notice too.
void installDialogEditors();
// Installs the window's answer to a creation tool that made nothing where
// it was pressed (RyG5UiInterface::setToolNotice): a message box over the
// active window with the reason, through RyMainWindow::askUser.
void installToolNotice();
