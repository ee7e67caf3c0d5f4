#pragma once
// Operations on RGBA32 surfaces in memory.
struct SDL_Surface;

namespace ui {

/// Box blur of `radius` pixels, horizontal then vertical; `channels` 3 leaves alpha alone, 4 blurs it.
void BoxBlur(SDL_Surface* rgba32, int radius, int channels);
/// One pass of a nine-tap Gaussian blur: taps `step` pixels apart along (stepX, stepY), edges
/// clamped; every channel, alpha too.
void GaussianBlur9(SDL_Surface* rgba32, float stepX, float stepY);
/// Mixes each pixel towards its luminance by `amount` (0..1).
void Desaturate(SDL_Surface* rgba32, float amount);

/// Sets every pixel's alpha to opaque.
void MakeOpaque(SDL_Surface* rgba32);

} // namespace ui
