/*
 * Places the node at its current distance along the spline, then advances that distance by speed
 * times scaled time.
 */
#include "game/engine/road/spline_walker.h"

#include "platform/scene/node.h"
#include "platform/scene/time.h"

namespace Tessarine::Host::Components {

void SplineWalker::OnUpdate() {
    if (m_UseUpdate) UpdateManual(platform::Time::UnscaledDelta(), platform::Time::Delta());
}

void SplineWalker::UpdateManual(float /*zRealDT*/, float zDT) {
    const GameData::Host::USpline* spline = m_Spline;
    if (!spline || spline->Length() <= 0.0f) return;
    // The distance is never reduced; Wrap does it: 250 m on a 100 m spline gives 2.5, hence the
    // middle.
    const auto point = spline->GetPoint(m_TimeM / spline->Length(), GameData::Host::USpline::eAddressMode::Wrap);
    GetNode().SetPosition(point.pos);
    m_TimeM += m_SpeedM * zDT;
    if (m_SetForward) GetNode().SetRotation(platform::LookRotation(point.tangent));
}

}  // namespace Tessarine::Host::Components
