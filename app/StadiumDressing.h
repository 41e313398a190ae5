#pragma once
// What a stadium scene carries beside its field: the crowd's wave, the banners on the
// stands, the blimp circling overhead and the stands' drum, each with the switches that
// trim it on weaker quality levels (the wave's shader and shadows, the banners, the
// blimp's flight) and the drum as a scene sound that follows the sound switches and the
// pause.
class cStadium;

namespace StadiumDressing {

constexpr const char* kCrowdShader = "Stadium/Crowd";

// The crowd's shader; before any stadium is built.
void RegisterShaders();
void Dress(cStadium& stadium);

}  // namespace StadiumDressing
