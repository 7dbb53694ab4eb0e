#pragma once

#include <string>
#include <vector>

#include "platform/Device.h"

namespace zelmar {

/// A device that only keeps a record of what it was asked to do.
class HeadlessDevice final : public Device {
 public:
  struct Vibration {
    float seconds;
    float strength;
  };

  void Vibrate(float seconds, float strength = 1.0f) override { vibrations.push_back({seconds, strength}); }

  std::vector<Vibration> vibrations;
  std::vector<std::string> openedAddresses;

 private:
  bool Launch(const std::string& address) override {
    openedAddresses.push_back(address);
    return true;
  }
};

}  // namespace zelmar
