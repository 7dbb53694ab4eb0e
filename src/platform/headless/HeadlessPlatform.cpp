/*
 * Applies the profile's device overrides at the start, then advances the simulated calendar by a
 * set step per frame, without waiting.
 */
#include "platform/headless/HeadlessPlatform.h"

namespace zelmar {

HeadlessPlatform::HeadlessPlatform(HeadlessOptions options)
    : m_Seed(options.seed), m_Profile(options.profile), m_Display(options.screenSize, options.draw) {
  m_Device.ApplyOverrides(m_Profile);
}

double HeadlessPlatform::NextFrame() {
  m_Calendar.Advance(m_FrameSeconds);
  return m_FrameSeconds;
}

}  // namespace zelmar
