#pragma once

// A number read from the settings store kept in its range: first limited to
// at most high, then to at least low, so low wins when it exceeds high. A real
// value that is not a number gives low.
int checkSetting(int value, int low, int high);
double checkSetting(double value, double low, double high);
