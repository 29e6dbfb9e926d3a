/*
 * Gives the enumerator's name for a permission status, and "Unknown" for a number cast to the type
 * that matches no enumerator.
 */
#include "engine/platform/LocalNotifications.h"

namespace Zelmora::Engine {

std::string_view ToString(NotificationAuthorizationStatus status) {
    switch (status) {
        case NotificationAuthorizationStatus::NotDetermined: return "NotDetermined";
        case NotificationAuthorizationStatus::Denied: return "Denied";
        case NotificationAuthorizationStatus::Authorized: return "Authorized";
    }
    return "Unknown";
}

}  // namespace Zelmora::Engine
