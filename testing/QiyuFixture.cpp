/*
 * Makes the two sides of encounter test data: the configuration object as bytes, and the server's
 * progress record for one encounter. The two are tied only by the encounter id, which the caller
 * must keep the same in both.
 */
#include "testing/QiyuFixture.h"

#include "testing/ConfigContainerWriter.h"

namespace zt::testing {

std::string QiyuConfigBytes(const std::vector<QiyuSpec>& encounters, std::int32_t fadeTime) {
    RowMessage config;
    // Zero means no fade time is written at all.
    if (fadeTime != 0) config.Int32(5, fadeTime);
    for (const QiyuSpec& q : encounters) {
        RowMessage row;
        row.Int32(1, q.id);
        const std::pair<std::uint32_t, const std::string*> texts[] = {
            {2, &q.title}, {3, &q.desc}, {4, &q.desc2}, {5, &q.award}, {6, &q.tagImage}, {7, &q.shareImage}};
        // Each text goes with its field number; an empty one leaves its field out of the row.
        for (const auto& [field, text] : texts)
            if (!text->empty()) row.String(field, *text);
        if (q.noticeId != 0) row.Int32(8, q.noticeId);
        config.Message(11, row);
    }
    return config.bytes();
}

pb::PBQiyu MakeQiyu(std::int32_t id, bool complete, std::vector<std::pair<std::int32_t, std::int32_t>> stages,
                    bool award) {
    pb::PBQiyu record;
    record.set_qiyu_id(id);
    record.set_complete(complete);
    record.set_award(award);
    // Stages are added in the order given, without sorting by time.
    for (auto [task, time] : stages) {
        pb::PBQiyuHistory* stage = record.add_history();
        stage->set_task_id(task);
        stage->set_time(time);
    }
    return record;
}

}  // namespace zt::testing
