#pragma once
// The screen density touch input works in: the display's density scaled by how the
// screen width compares with the window's decor view, read fresh every time.
class EffectiveDPI {
public:
  static float Value();
};
