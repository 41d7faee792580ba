/*
 * Starts an external program for a web link and carries on without waiting for it. Started process
 * ids are kept in running_; Reap collects those that have ended on the next OpenLink and on
 * destruction, so they do not linger as zombies.
 */
#include "desktop/SystemLinkOpener.h"

#include "engine/core/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace desktop {

SystemLinkOpener::~SystemLinkOpener() { Reap(); }

bool SystemLinkOpener::OpenLink(const std::string& link) {
    Reap();
    if (!IsWebLink(link)) {
        engine::Log::Host().warn("Not a web address, not opened: {}", link);
        return false;
    }
    std::string program = program_;
    std::string argument = link;
    // argv takes writable strings, hence the local copies, and must end with a null pointer.
    char* argv[] = {program.data(), argument.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The opener reads nothing of the game's terminal.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        engine::Log::Host().error("Could not start {} for {}: {}", program_, link, std::strerror(error));
        return false;
    }
    running_.push_back(pid);
    return true;
}

void SystemLinkOpener::Reap() {
    std::erase_if(running_, [](pid_t pid) {
        int status = 0;
        // WNOHANG gives 0 while the opener still runs, so its pid is kept; ECHILD means no such
        // child is left to wait for.
        const pid_t done = waitpid(pid, &status, WNOHANG);
        return done == pid || (done < 0 && errno == ECHILD);
    });
}

} // namespace desktop
