/*
 * Steps the fight replay through frames under a test's control. A test builds a report from Action
 * and Report, hands it over through Receive, lets frames pass and then reads an entity's HP or the
 * shown texts. The entities and the replay are reached through singletons, so what a reading
 * returns depends on the frames run before it.
 */
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include "combat/fight/ActionReportManager.h"
#include "combat/skills/tests/CastFixture.h"
#include "core/ClientTime.h"
#include "platform/engine/Time.h"
#include "protocol/records/fight.pb.h"
#include "world/entities/CharacterEntity.h"
#include "world/entities/HeadInfoMgr.h"
#include "world/entities/tests/EntityFixtures.h"

namespace zt::fighttest {

// The user (id 1) at the origin on the loopback server, with monsters placed
// by the tests; each frame steps the clock, the tick clock, the entities and
// the fight replay, on binary-exact steps.
class FightFixture : public skilltest::CastFixture {
protected:
    // The clock moves first, so the entities and then the replay work with the new time, and a hit
    // whose time this step passes runs in the same frame.
    void Frame(float seconds = Tick) {
        frames.Step(seconds);
        Singleton<ClientTime>::GetInstance()->OnUpdateTime();
        Singleton<EntityManager>::GetInstance()->UpdateAllEntity(engine::Time::time(), seconds);
        Replay()->DoUpdate(seconds);
    }
    // Only whole frames run, so a span that is no multiple of the frame rounds up: 1 s in steps of
    // 0.375 s takes three frames.
    void Run(float seconds, float frame = Tick) {
        for (float done = 0; done < seconds; done += frame) Frame(frame);
    }
    static ActionReportManager* Replay() { return SingleBase<ActionReportManager>::GetInstance(); }

    static NPCEntity* Monster(int id, float x, int hp = 1000) {
        NPCEntity* monster = AddMonster(id, x);
        monster->get_Attributes()->set_maxHp(hp);
        monster->get_Attributes()->SetCurrentHp(hp, true);
        return monster;
    }
    // The entity must exist, because the lookup's result is used unchecked.
    static int Hp(int id) {
        return Singleton<EntityManager>::GetInstance()->GetEntity<CharacterEntity>(id)->get_Attributes()->get_currentHp();
    }
    static const HeadInfoMgr::Kept& Texts() { return Singleton<HeadInfoMgr>::GetInstance()->shown; }

    static pb::PBFightAction Action(pb::EFightAction type, int src, std::initializer_list<int> params) {
        pb::PBFightAction action;
        action.set_action_type(type);
        action.set_src(src);
        for (int p : params) action.add_param(p);
        return action;
    }
    static pb::PBFightReport Report(std::initializer_list<pb::PBFightAction> actions) {
        pb::PBFightReport report;
        for (const auto& a : actions) *report.add_action_list() = a;
        return report;
    }
    static void Receive(const pb::PBFightReport& report) { Replay()->ReceiveActionReport(&report); }
};

}  // namespace zt::fighttest
