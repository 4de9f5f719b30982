#include "shell/delvin_picture.h"

namespace gravlin {

int DelvinRow(DelvinPose pose) {
  switch (pose) {
    case DelvinPose::Standing: return 0;
    case DelvinPose::Tapping: return 9;
    case DelvinPose::Blinking: return 17;
    case DelvinPose::TappingAndBlinking: return 25;
    case DelvinPose::WalkingLeft: return 33;
    case DelvinPose::WalkingRight: return 41;
  }
  return 0;  // a value outside the poses (a damaged state) shows as standing
}

}  // namespace gravlin
