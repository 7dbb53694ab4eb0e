#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"

namespace zelmar {

class Recording;
struct SoundData;
template <class T>
class TypeInfo;

/// A recording. Data names one by its path below assets/sounds/, without the ".wav".
class AudioClip : public Object {
 public:
  static void Describe(TypeInfo<AudioClip>& type);
  static std::unique_ptr<AudioClip> LoadFile(const std::string& name);

  AudioClip(std::string name, SoundData sound);
  AudioClip(std::string name, std::shared_ptr<const Recording> sound);

  const std::string& Name() const override { return m_Name; }
  /// In seconds, at pitch 1.
  float Length() const;
  const std::shared_ptr<const Recording>& Sound() const { return m_Sound; }

 private:
  std::string m_Name;
  std::shared_ptr<const Recording> m_Sound;
};

}  // namespace zelmar
