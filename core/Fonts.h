#pragma once

#include <QFont>

// The program's default font: Times New Roman, 12 points, normal weight, upright.
QFont RyDefaultFont();
