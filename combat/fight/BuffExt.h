#pragma once

#include <vector>

#include "protocol/records/entity.pb.h"

namespace zt {

class CharacterEntity;

// The buffs on a character. The buff system fills this in; for now it keeps
// the lists and effects it was given.
class BuffExt {
public:
    explicit BuffExt(CharacterEntity* owner) : owner(owner) {}

    void AddBuffList(const pb::PBEntityBuffList& list) {
        for (const pb::PBEntityBuff& buff : list.buff()) buffIds.push_back(buff.buff_id());
    }
    void SetBuffEffect(const google::protobuf::RepeatedField<int32_t>& effect) {
        buffEffect.assign(effect.begin(), effect.end());
    }
    void OnUpdate() { ++updates; }
    void ClearBuff() {
        buffIds.clear();
        buffEffect.clear();
        ++clears;
    }

    CharacterEntity* owner;
    std::vector<int> buffIds;
    std::vector<int> buffEffect;
    int updates = 0;
    int clears = 0;
};

}  // namespace zt
