/*
 * Tests on demand whether the internet can be reached, and shows a pop-up that a delayed call
 * hides again.
 */
#include "framework/legacy/InternetRequired.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "framework/run/Is.h"

namespace zelmar {
namespace {
constexpr float kPopupSeconds = 2;
}

void InternetRequired::Describe(TypeInfo<InternetRequired>& type) {
  type.Field("internetRequiredPopup", &InternetRequired::internetRequiredPopup)
      .Field("isNetConnected", &InternetRequired::isNetConnected)
      .Operation("CheckInternetConnection", &InternetRequired::CheckInternetConnection);
}

void InternetRequired::CheckInternetConnection() {
  isNetConnected = Is::InternetReachable();
  // Set in both cases, so a check that succeeds also hides a pop-up left by an earlier failure,
  // without waiting for its delayed call.
  internetRequiredPopup->SetActive(!isNetConnected);
  if (!isNetConnected) CallLater(kPopupSeconds, {this, &InternetRequired::HideObject});
}

void InternetRequired::HideObject() { internetRequiredPopup->SetActive(false); }

}  // namespace zelmar
