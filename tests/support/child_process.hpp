#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

/// What a child run came to: the status waitpid reported and the text it handed back.
struct ChildRun {
    int status = -1;
    std::string text;

    /// The exit code of a child that exited, or -1 when it was killed or did not run.
    int exitCode() const { return status >= 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1; }
};

/// Runs `body` in a forked child, so a test can lower the child's limits, drop its privileges or kill
/// it without touching the test process. The child ends with `body`'s return value as its exit code and
/// hands back whatever `body` put in its text.
inline ChildRun runInChild(const std::function<int(std::string& text)>& body) {
    int channel[2];
    if (::pipe(channel) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(channel[0]);
        std::string text;
        const int code = body(text);
        for (std::size_t sent = 0; sent < text.size();) {
            const ssize_t n = ::write(channel[1], text.data() + sent, text.size() - sent);
            if (n <= 0) break;
            sent += static_cast<std::size_t>(n);
        }
        ::_exit(code);
    }
    ::close(channel[1]);
    ChildRun run;
    char buffer[4096];
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        run.text.append(buffer, static_cast<std::size_t>(n));
    ::close(channel[0]);
    if (pid < 0 || ::waitpid(pid, &run.status, 0) != pid) run.status = -1;
    return run;
}
