#include "engine/scene/World.h"

int main() { return keld::World::ExitStatus(); }
