#pragma once

// Makes the bundle RyOptionPictures (the pictures ":/Options/..." of the
// equation option pages) known to the resource system. The folder libraries
// are static, so the linker keeps the bundle only because this refers to it.
// Every page that shows one of the pictures calls it before it builds its
// form; later calls do nothing.
void initOptionPictures();

// The same for the bundle RyInterviewPictures, the pictures
// ":/Interview/Resources/..." of the equation-convention interview pages.
void initInterviewPictures();
