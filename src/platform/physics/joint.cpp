/*
 * Enters the joint in the solver only while it runs.
 */
#include "platform/physics/joint.h"

#include "platform/physics/simulation.h"

void Joint::OnRunningBegan() { The<Simulation>().solver.Add(*this); }

void Joint::OnRunningEnded() { The<Simulation>().solver.Remove(*this); }
