// GiveBackParticles: an effect's plain particles back to their pools, the list emptied.
#pragma once
#include <vector>

class CParticle;

void GiveBackParticles(std::vector<CParticle*>& particles);
