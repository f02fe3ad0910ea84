// Hand-written members of ConfSkillLogic, included inside the generated class.

public:
    // The stage's own cooldown id: the first needed cooldown, 0 when none is listed.
    std::int32_t self_cdid() const;
    // The time of the third started cooldown (0 with fewer than three), as the stage data lays it out.
    float self_cdTime() const;
    // The longest time among the started cooldowns; 0 unless the stage lists cooldowns to show.
    float show_cd_time() const;
    // The time with which the stage starts that cooldown (the first entry of the id), 0 when it starts none.
    float GetCDTimeById(std::int32_t cdId) const;
    // Skill type of the first action list of the action entry; 8 when there is none.
    std::int32_t GetSkillType(std::int32_t index) const;
    // Area type of the action entry; 0 when there is no such entry or it carries no area.
    std::int32_t GetAreaType(std::int32_t index) const;
    // The area of every action entry in order, null where an entry carries none.
    std::vector<const ConfSkillAreaInfo*> GetAreaInfoList() const;
    // The started cooldown at the index, or null.
    const ConfTodoCDInfo* GetCDInfo(std::int32_t index) const;
