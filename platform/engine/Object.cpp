/*
 * Gives each engine object a process-wide id and a life token that dies with it.
 */
#include "platform/engine/Object.h"

#include <atomic>

namespace Engine {
namespace {
std::atomic<uint64_t> nextInstanceId{1};
} // namespace

Object::Object()
    : _token(std::make_shared<LifeToken>()), _constToken(_token), _instanceId(nextInstanceId.fetch_add(1)) {}

Object::~Object() {
    MarkDead();
}

} // namespace Engine
