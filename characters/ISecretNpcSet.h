#pragma once

#include <memory>
#include <vector>

namespace Parlune::Types {
class INpcModel;
}

namespace Parlune::Npc {

class NpcModel;

// The secret-admirer set as the character set drives it: the candidates it offers, the wait before the next
// one and the flag of the first reveal. The scene assembly hands the set to NpcSet; it lives in the same
// scene and outlives the character set's use of it.
class ISecretNpcSet {
public:
    virtual ~ISecretNpcSet() = default;

    // Every roster record, in roster order, before the saved state is merged in.
    virtual void Initialize(const std::vector<std::shared_ptr<NpcModel>>& npcModels) = 0;
    // Drops the candidates that are matched or denied (called after the merge).
    virtual void RemoveMatchedOrDeniedNpc() = 0;
    // Starts the wait for the next admirer (on the first match of all and on every admirer's match).
    virtual void SetNextSecretNpcTime() = 0;
    // Whether an admirer has ever been matched; SetSecretNpcRevealed marks it and saves.
    virtual bool IsAnySecretRevealed() const = 0;
    virtual void SetSecretNpcRevealed() = 0;
    // An unmatched admirer becomes a candidate again.
    virtual void AddAndSort(Types::INpcModel& npc) = 0;
    // The admirer on offer, or null.
    virtual Types::INpcModel* FirstSecretNpc() const = 0;
};

} // namespace Parlune::Npc
