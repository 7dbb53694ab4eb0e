#pragma once

#include "bake/sounds/Signal.h"

namespace zelmar {

float Peak(const Signal& signal);

/// The root mean square of the loudest tenth of a second.
float Loudness(const Signal& signal, int rate);

/// Turns the signal down, smoothly and in advance, wherever it would pass the ceiling.
void Limit(Signal& signal, const Timeline& timeline, float ceiling);

/// Takes the last few milliseconds down to silence, so that the end does not click.
void FadeEnd(Signal& signal, const Timeline& timeline);

}  // namespace zelmar
