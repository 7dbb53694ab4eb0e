#pragma once

#include <string>

namespace zelmar {

class Profile;

/// What the game may ask about the device. `device.json` in the profile overrides any of these by name.
struct DeviceFacts {
  bool debugBuild = false;
  std::string installer = "com.android.vending";
  bool reachable = true;
  bool hasKeyboard = true;
  int memoryMegabytes = 8192;
  std::string versionText = "1.0.0";
  int versionCode = 1;
  std::string applicationId = "com.zelmar.game";
  int systemVersion = 34;
  std::string model = "Desktop";
  /// The address that opened the game; empty when it was started from its icon.
  std::string absoluteUrl;
};

/// The machine in the player's hands.
class Device {
 public:
  virtual ~Device() = default;

  /// May be changed at any time; readers ask again whenever they need a fact.
  DeviceFacts& Facts() { return m_Facts; }
  const DeviceFacts& Facts() const { return m_Facts; }
  void ApplyOverrides(const Profile& profile);

  /// Whether the system's own bars are hidden. A desktop has none, and only remembers the wish.
  bool IsImmersive() const { return m_Immersive; }
  void SetImmersive(bool immersive) { m_Immersive = immersive; }

  /// Replaces any vibration in progress, so zero seconds stops it. Strength runs from 0 to 1.
  virtual void Vibrate(float seconds, float strength = 1.0f) = 0;

  /// Hands a web, mail or store address to the system. Anything else is refused and logged.
  bool OpenAddress(const std::string& address);

 private:
  virtual bool Launch(const std::string& address) = 0;

  DeviceFacts m_Facts;
  bool m_Immersive = false;
};

}  // namespace zelmar
