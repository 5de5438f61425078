// What the session's loads and merges share: a read of the list's file on a
// worker's thread, and what it brings back.
#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/news_session.h"
#include "app/progress_throttle.h"
#include "app/server_copy.h"

namespace stampwright {

struct TNewsSession::LoadResult {
    std::optional<TNewsDocument::LoadedFile> file;
    // The window takes it; a result nobody takes, because the load was
    // stopped or the window went, takes it along, on the worker's thread.
    std::optional<TServerCopy> server;
    std::optional<TimeZoneError> zoneProblem;
    bool interruptedSave = false;
    LoadResult() = default;
    LoadResult(const LoadResult&) = delete;
    LoadResult& operator=(const LoadResult&) = delete;
    ~LoadResult() {
        if (server) RemoveServerCopy(*server);
    }
};

struct TNewsSession::ReadRequest {
    QString path;
    RegionalSettings settings;
    int currentYear = 0;
    std::string zoneSetting;
    std::optional<TimeZone> zone;  // given: the zone, rather than the setting's
    Reader read;
    TServerAccess server;
    std::shared_ptr<std::atomic<bool>> cancel;
    std::vector<std::shared_ptr<RowBytes>> old;
    std::function<void(std::size_t, std::size_t)> report;
    TProgressThrottle tell;
};

}  // namespace stampwright
