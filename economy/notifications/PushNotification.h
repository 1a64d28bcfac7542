#pragma once

#include "platform/engine/DateTime.h"

#include <string>

namespace Parlune {

// One local notification the game schedules: created empty and filled by the caller.
//
// Its id follows from the fire time alone, so a caller that keeps the fire time can cancel or replace the
// notification later without storing anything else. Two notifications with the same id are one
// notification for the platform: the second replaces the first.
class PushNotification {
public:
    const std::string& Title() const { return _title; }
    void SetTitle(std::string title) { _title = std::move(title); }
    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    // In the game clock's time (TimeManager::GetDateTime plus a delay), used as it is.
    Engine::DateTime FireTime() const { return _fireTime; }
    void SetFireTime(Engine::DateTime fireTime) { _fireTime = fireTime; }
    int Id() const { return GetIdByFireTime(_fireTime); }

    // The id of a fire time: month, day, hour, minute and second, each as two decimal digits, read as one
    // number (MMddHHmmss, at most 1231235959, within a signed 32-bit integer). Fixed-width fields cannot run
    // together, so any two fire times within one year have different ids; the year and the fraction of the
    // second are ignored, so the same second a year later has the same id.
    static int GetIdByFireTime(Engine::DateTime fireTime);

private:
    std::string _title;
    std::string _text;
    Engine::DateTime _fireTime;
};

} // namespace Parlune
