#include "platform/physics/joint.h"

#include "platform/physics/simulation.h"

void Joint::OnEnabled() { The<Simulation>().solver.Add(*this); }

void Joint::OnDisabled() { The<Simulation>().solver.Remove(*this); }
