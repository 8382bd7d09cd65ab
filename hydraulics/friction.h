#pragma once
// Friction in the plan's pipes: the Hazen-Williams formula in the units the
// catalogue and the plan use (inner diameter in mm, flow in m3/h, length in
// m, head in metres of water column, 10 m being 1 atm),
//   hf = 1.131e9 * D^-4.87 * (Q / C)^1.852 * L,
// with C = 135 for the catalogue's plastic pipes. The pipe calculator, the
// pipe network and pipe sizing all take their losses from here.

namespace friction {

// Hazen-Williams C of the catalogue's plastic pipes.
inline constexpr double kHazenWilliamsC = 135.0;
// The exponent of the flow.
inline constexpr double kFlowExponent = 1.852;

// The loss in metres of water column of `flowM3H` through `lengthM` of pipe
// of inner diameter `diameterMm`.
double headLossM(double flowM3H, double diameterMm, double lengthM, double c = kHazenWilliamsC);

// The resistance r of the same pipe in the network's form h = r |Q|^0.852 Q.
double resistance(double lengthM, double diameterMm, double c = kHazenWilliamsC);

}  // namespace friction
