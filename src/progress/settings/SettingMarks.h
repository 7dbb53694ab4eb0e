#pragma once

namespace zelmar {

class SceneObject;

// A settings screen shows each setting that is on by an active object, its mark.

/// Shows the mark for a stored 1, or for nothing stored, and hides it for 0. Anything else leaves it be.
void RestoreMark(SceneObject& mark, const char* key);

/// Turns the mark over and stores the result, which it also returns.
bool FlipMark(SceneObject& mark, const char* key);

/// Stores and logs the choice of one of `Enums::Controls`. For any other number it only returns false.
bool StoreControlScheme(int scheme);

/// Shows the scheme's object and hides the other two.
void ShowControlScheme(int scheme, SceneObject& joystick, SceneObject& touchPad, SceneObject& tilt);

}  // namespace zelmar
