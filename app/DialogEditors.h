#pragma once

class RyGraph5;
struct RyPageEditors;

// The properties dialogs as the editors of the graph library, which lies
// below the dialogs and reaches them only through these: the function
// editor, the annotation editor and the editor of each overlay kind, put
// into `editors`.
void installPropertiesDialogs(RyPageEditors& editors);
// The window's answer to a creation tool that made nothing where it was
// pressed (RyPageEditors::toolNotice): a message box over the window with
// the reason, through its askUser.
void installToolNotice(RyGraph5& window);
// Both into the window's editors, once, before its first page is made.
void installDialogEditors(RyGraph5& window);
