#pragma once
// Where a map node of a world shows on the map: the camera track position at which it is in view
// and its screen point at the size the positions were tuned for (1080 x 1920).
#include <vector>

namespace content {

class SimulatorLevelPosition {
  public:
    SimulatorLevelPosition(float dollyPosition, int x, int y, bool isFinalGate = false)
        : dollyPosition(dollyPosition), x(x), y(y), isFinalGate(isFinalGate) {}
    float DollyPosition() const { return dollyPosition; }
    int X() const { return x; }
    int Y() const { return y; }
    bool IsFinalGate() const { return isFinalGate; }

  private:
    float dollyPosition;
    int x, y;
    bool isFinalGate;
};

// Worlds 0 (15 nodes, the last the final gate) and 1 (16 nodes); none for the others.
std::vector<SimulatorLevelPosition> GetLevelsInfo(int worldIndex);

}  // namespace content
