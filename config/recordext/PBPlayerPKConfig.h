// Hand-written members of PBPlayerPKConfig, included inside the generated class.

public:
    // An invitation with request_last_time <= 0 never expires.
    bool InvitationExpired(float arrivedAt, float now) const { return request_last_time() > 0 && now >= arrivedAt + request_last_time(); }
    float DuelLength() const { return pk_total_time() > 0 ? pk_total_time() : 180.0f; }
    // 2 seconds when the object is not loaded.
    static float ResultShowTime(const PBPlayerPKConfig* config) { return config ? config->pk_result_last_time() : 2.0f; }
