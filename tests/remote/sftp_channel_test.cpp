/*
 * Runs a Channel against a live sftp-server process and checks each effect through the channel, on
 * disk, or both. Server forks the process and owns its pipes and folder; Connected lays a Channel
 * over those pipes and calls Init before a test sends anything else. The process works in that
 * same folder, so a name such as "news.txt" means one file to a request and to Put, Get and Local.
 * The later tests stop, resume or kill the process with signals, which makes replies late or
 * absent at a chosen moment.
 */
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>

#include "remote/sftp_channel.h"
#include "remote/sftp_packets.h"

namespace stampwright::remote::sftp {
namespace {

namespace fs = std::filesystem;

// OpenSSH's sftp-server as our child over two pipes, working in a fresh
// folder of its own, as this user with umask 022.
class Server {
public:
    explicit Server(const std::vector<std::string>& options = {}) {
        std::string pattern = (fs::temp_directory_path() / "sftp-channel-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        dir = pattern;
        std::vector<std::string> args{"/usr/lib/openssh/sftp-server"};
        args.insert(args.end(), options.begin(), options.end());
        std::vector<char*> argv;
        // These pointers lead into the strings of args, so args must stay unchanged from here
        // until execv.
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        int in[2], out[2];
        // dup2 clears close-on-exec on the copies at 0 and 1, so of these pipe ends just those two
        // survive execv. Without the flag the server would keep the write end of its own input
        // open and never see it end.
        if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe2 failed");
        pid = ::fork();
        if (pid == 0) {
            ::dup2(in[0], 0);
            ::dup2(out[1], 1);
            // Makes relative names in requests resolve inside dir. Failures leave through _exit,
            // which skips the exit handlers and stream buffers copied from the test process.
            if (::chdir(dir.c_str()) != 0) ::_exit(126);
            ::umask(022);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(in[0]);
        ::close(out[1]);
        // Both ends kept here become non-blocking: a full or empty pipe then gives EAGAIN instead
        // of blocking the test process, timeouts and ticks included.
        toServer = in[1];
        fromServer = out[0];
        ::fcntl(toServer, F_SETFL, O_NONBLOCK);
        ::fcntl(fromServer, F_SETFL, O_NONBLOCK);
    }
    ~Server() {
        // SIGKILL also ends a process that a test left stopped, so waitpid returns. One killed
        // earlier stays a zombie until this waitpid, so its pid cannot have passed to another
        // process.
        if (pid > 0) ::kill(pid, SIGKILL), ::waitpid(pid, nullptr, 0);
        ::close(toServer);
        ::close(fromServer);
        fs::remove_all(dir);
    }
    void Signal(int signal) const { ::kill(pid, signal); }

    fs::path dir;
    pid_t pid = -1;
    int toServer = -1, fromServer = -1;
};

struct Connected {
    explicit Connected(const std::vector<std::string>& options = {})
        : server(options), channel(server.toServer, server.fromServer) {
        channel.Init();
    }
    void Put(const std::string& name, const std::string& bytes) const {
        std::ofstream(server.dir / name, std::ios::binary) << bytes;
    }
    // A missing file and an empty one both give an empty string, so a test that cares about the
    // difference has to check existence too.
    std::string Get(const std::string& name) const {
        std::ostringstream bytes;
        bytes << std::ifstream(server.dir / name, std::ios::binary).rdbuf();
        return bytes.str();
    }
    // Uses lstat, so a link is described itself and not its target. On failure the test is marked
    // failed and the zeroed struct is returned.
    struct stat Local(const std::string& name) const {
        struct stat st {};
        EXPECT_EQ(::lstat((server.dir / name).c_str(), &st), 0) << name;
        return st;
    }
    // Must stay ahead of channel: members are built in this order and the channel takes the
    // server's descriptors. Destruction runs in reverse, so the channel goes while the pipes are
    // still open.
    Server server;
    Channel channel;
};

// A fixed seed gives the same bytes on each run, so a failing transfer can be repeated.
std::string RandomBytes(std::size_t size, unsigned seed) {
    std::mt19937_64 random(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    return bytes;
}

TEST(SftpChannel, InitListsTheOpenSshExtensionsAndLimits) {
    Connected c;
    for (const char* name :
         {"posix-rename@openssh.com", "hardlink@openssh.com", "fsync@openssh.com", "copy-data", "limits@openssh.com"})
        EXPECT_TRUE(c.channel.Supports(name)) << name;
    EXPECT_FALSE(c.channel.Supports("no-such-extension@example.org"));
    Limits limits = c.channel.Limits();
    EXPECT_GE(limits.maxRead, 32768u);
    EXPECT_GE(limits.maxWrite, 32768u);
    // Strictly greater, because a WRITE packet carries its header, handle and offset besides the
    // data.
    EXPECT_GT(limits.maxPacket, limits.maxWrite);
}

TEST(SftpChannel, StatSetStatLinksAndFolders) {
    Connected c;
    c.Put("news.txt", "twelve bytes");
    ::chmod((c.server.dir / "news.txt").c_str(), 0640);
    // Access time comes first, then modification time. The 999999999 nanoseconds show that the
    // fraction is dropped: the expected mtime is 1700000000, not one second more.
    timespec times[2] = {{1500000000, 0}, {1700000000, 999999999}};
    ::utimensat(AT_FDCWD, (c.server.dir / "news.txt").c_str(), times, 0);
    fs::create_symlink("news.txt", c.server.dir / "link");
    fs::create_directory(c.server.dir / "sub");

    Attrs attrs = c.channel.Stat("news.txt");
    EXPECT_EQ(attrs.size, 12u);
    EXPECT_EQ(attrs.mtime, 1700000000u);
    EXPECT_EQ(attrs.atime, 1500000000u);
    ASSERT_TRUE(attrs.permissions);
    EXPECT_EQ(*attrs.permissions, S_IFREG | 0640);
    EXPECT_EQ(attrs.uid, ::getuid());
    // Stat follows the link and so matches the target in every attribute, while LStat below sees
    // the link itself.
    EXPECT_EQ(c.channel.Stat("link"), attrs);
    EXPECT_TRUE(S_ISLNK(c.channel.LStat("link").permissions.value()));
    EXPECT_EQ(c.channel.ReadLink("link"), "news.txt");
    EXPECT_EQ(c.channel.RealPath("sub/../news.txt"), fs::canonical(c.server.dir / "news.txt").string());

    Attrs change;
    // Both times are set together because the protocol sends them as a pair under one flag.
    change.atime = 1600000000, change.mtime = 1600000001, change.permissions = 0604;
    c.channel.SetStat("news.txt", change);
    struct stat st = c.Local("news.txt");
    EXPECT_EQ(st.st_mtime, 1600000001);
    EXPECT_EQ(st.st_mode & 07777, 0604u);
    std::string handle = c.channel.Open("news.txt", OpenFlag::Read | OpenFlag::Write);
    Attrs size;
    // With just the size set, FSetStat truncates the open file: "twelve bytes" cut to 4 leaves
    // "twel".
    size.size = 4;
    c.channel.FSetStat(handle, size);
    EXPECT_EQ(c.channel.FStat(handle).size, 4u);
    c.channel.Close(handle);
    EXPECT_EQ(c.Get("news.txt"), "twel");

    // More names than one READDIR brings.
    fs::create_directory(c.server.dir / "many");
    std::set<std::string> made;
    // Names run from "f1000" to "f1249", five characters each, and each file holds its own name,
    // hence the size of 5 checked below. They come in ascending order, so the end of the set is
    // the right insertion hint.
    for (int i = 0; i < 250; ++i) made.insert(made.end(), "f" + std::to_string(1000 + i));
    for (const std::string& name : made) c.Put("many/" + name, name);
    std::set<std::string> listed;
    for (const DirEntry& entry : c.channel.ReadDir("many")) {
        EXPECT_EQ(entry.attrs.size, 5u) << entry.name;
        listed.insert(entry.name);
    }
    // Equality also proves that "." and ".." are left out of the listing.
    EXPECT_EQ(listed, made);
}

TEST(SftpChannel, UploadsAndDownloadsByteExactThroughThePipeline) {
    Connected c;
    // The odd 1234 bytes make the last piece a short one: 5244114 is 160 pieces of 32768 and 1234
    // over.
    const std::string bytes = RandomBytes(5 * 1024 * 1024 + 1234, 7);
    fs::path local = c.server.dir / "local.bin";
    c.Put("local.bin", bytes);
    int fd = ::open(local.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    c.channel.Limits();  // asked before counting
    // The counters run on for the channel's whole life, so the checks below compare differences
    // from here.
    std::uint64_t trips = c.channel.RoundTrips(), sent = c.channel.BytesSent();
    std::string handle = c.channel.Open("up.bin", OpenFlag::Write | OpenFlag::Creat | OpenFlag::Trunc);
    std::vector<std::uint64_t> reports;
    EXPECT_EQ(c.channel.Upload(handle, fd, [&](std::uint64_t done) { reports.push_back(done); }), bytes.size());
    ::close(fd);
    c.channel.Close(handle);
    EXPECT_EQ(c.Get("up.bin"), bytes);
    EXPECT_GE(c.channel.BytesSent() - sent, bytes.size());
    ASSERT_GT(reports.size(), 10u);
    EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
    EXPECT_EQ(reports.back(), bytes.size());
    // Open and Close wait with nothing else in flight; the writes overlap.
    EXPECT_LE(c.channel.RoundTrips() - trips, 3u);

    trips = c.channel.RoundTrips();
    std::uint64_t received = c.channel.BytesReceived();
    handle = c.channel.Open("up.bin", OpenFlag::Read);
    std::string got;
    reports.clear();
    std::uint64_t size = c.channel.Download(
        handle, [&](const char* data, std::size_t n) { got.append(data, n); },
        [&](std::uint64_t done) { reports.push_back(done); });
    EXPECT_EQ(size, bytes.size());
    // EXPECT_TRUE keeps a mismatch from printing both five-megabyte strings.
    EXPECT_TRUE(got == bytes);
    ASSERT_GT(reports.size(), 10u);
    EXPECT_EQ(reports.back(), bytes.size());
    EXPECT_LE(c.channel.RoundTrips() - trips, 2u);
    EXPECT_GE(c.channel.BytesReceived() - received, bytes.size());

    // A bound refuses one byte more, and the channel goes on afterwards.
    struct Case {
        // The bound is inclusive: the exact size passes and one byte less is refused. Zero is a
        // real bound that admits nothing, not a sign for no limit.
        std::uint64_t bound;
        bool fits;
    } cases[] = {{bytes.size(), true}, {bytes.size() - 1, false}, {0, false}};
    for (const Case& bounded : cases) {
        got.clear();
        auto sink = [&](const char* data, std::size_t n) { got.append(data, n); };
        if (bounded.fits) {
            EXPECT_EQ(c.channel.Download(handle, sink, {}, bounded.bound), bytes.size());
        } else {
            try {
                c.channel.Download(handle, sink, {}, bounded.bound);
                ADD_FAILURE() << "accepted a bound of " << bounded.bound;
            } catch (const RemoteError& error) {
                EXPECT_NE(std::string(error.what()).find("bigger than"), std::string::npos) << error.what();
            }
            // A refused download may already have handed data to the sink, but no more than the
            // bound.
            EXPECT_LE(got.size(), bounded.bound);
        }
        // Asking on the same handle after each case shows that no leftover READ reply is taken for
        // the answer to FStat.
        EXPECT_EQ(c.channel.FStat(handle).size, bytes.size());
    }
    c.channel.Close(handle);
}

TEST(SftpChannel, ExclusiveOpenRefusesAnExistingNameAndKeepsTheModeAsked) {
    Connected c;
    // Neither mode has a bit in the server's umask 022, so both must arrive unchanged: 0751 & ~022
    // is still 0751. The names use the decimal value, "made384" and "made489".
    for (std::uint32_t mode : {0600u, 0751u}) {
        std::string name = "made" + std::to_string(mode);
        Attrs attrs;
        attrs.permissions = mode;
        const std::uint32_t flags = OpenFlag::Write | OpenFlag::Creat | OpenFlag::Excl;
        c.channel.Close(c.channel.Open(name, flags, attrs));
        EXPECT_EQ(c.Local(name).st_mode & 07777, mode);
        // Gives the file contents, so that the refused second Open can be seen not to have
        // truncated it.
        c.Put(name, "kept");
        EXPECT_THROW(c.channel.Open(name, flags, attrs), StatusError) << name;
        EXPECT_EQ(c.Get(name), "kept");
    }
}

TEST(SftpChannel, PosixRenameReplacesWhereRenameAndHardlinkRefuse) {
    Connected c;
    c.Put("a", "A");
    c.Put("b", "B");
    c.Put("c", "C");
    c.channel.PosixRename("a", "b");
    EXPECT_FALSE(fs::exists(c.server.dir / "a"));
    EXPECT_EQ(c.Get("b"), "A");
    EXPECT_THROW(c.channel.Rename("b", "c"), StatusError);
    EXPECT_THROW(c.channel.Hardlink("b", "c"), StatusError);
    EXPECT_EQ(c.Get("b"), "A");
    EXPECT_EQ(c.Get("c"), "C");
    c.channel.Hardlink("b", "d");
    // The same inode proves a second name for one file and not a copy.
    EXPECT_EQ(c.Local("d").st_ino, c.Local("b").st_ino);
    c.channel.Rename("c", "e");
    EXPECT_EQ(c.Get("e"), "C");
    c.channel.Remove("e");
    EXPECT_FALSE(fs::exists(c.server.dir / "e"));
}

TEST(SftpChannel, CopyDataWritesIntoTheSameFileAndFSyncSucceeds) {
    Connected c;
    c.Put("target", "0123456789");
    c.Put("source", "abcdef");
    // Remembered to show that CopyData writes into the existing file instead of putting a new one
    // in its place.
    ino_t inode = c.Local("target").st_ino;
    std::string to = c.channel.Open("target", OpenFlag::Write);
    std::string from = c.channel.Open("source", OpenFlag::Read);
    // Takes "bcd" from offset 1 and lays it over "234", giving "01bcd56789". In the next call a
    // length of 0 means up to the end of the source, so all of "abcdef" is added at offset 10.
    c.channel.CopyData(from, 1, 3, to, 2);
    c.channel.CopyData(from, 0, 0, to, 10);  // to the end
    c.channel.FSync(to);
    c.channel.Close(from);
    c.channel.Close(to);
    EXPECT_EQ(c.Get("target"), "01bcd56789abcdef");
    EXPECT_EQ(c.Local("target").st_ino, inode);
}

TEST(SftpChannel, StatusErrorsCarryTheServersCode) {
    struct Case {
        const char* what;
        std::vector<std::string> options;
        std::function<void(Channel&)> call;
        Status code;
        // The kind is coarser than the code: NoSuchFile becomes NotFound, while PermissionDenied
        // becomes plain Failed.
        RemoteError::Kind kind;
    } cases[] = {
        {"stat", {}, [](Channel& ch) { ch.Stat("missing"); }, Status::NoSuchFile, RemoteError::Kind::NotFound},
        {"open", {}, [](Channel& ch) { ch.Open("missing", OpenFlag::Read); }, Status::NoSuchFile,
         RemoteError::Kind::NotFound},
        // Read-only: refused whatever our user may do, root included.
        {"write", {"-R"}, [](Channel& ch) { ch.Open("missing", OpenFlag::Write | OpenFlag::Creat); },
         Status::PermissionDenied, RemoteError::Kind::Failed},
        {"remove", {"-R"}, [](Channel& ch) { ch.Remove("missing"); }, Status::PermissionDenied,
         RemoteError::Kind::Failed},
    };
    for (const Case& test : cases) {
        // Options are arguments of the server process, so each case starts a server of its own.
        Connected c(test.options);
        try {
            test.call(c.channel);
            ADD_FAILURE() << test.what << " succeeded";
        } catch (const StatusError& error) {
            EXPECT_EQ(error.code(), test.code) << test.what;
            EXPECT_EQ(error.kind(), test.kind) << test.what;
            EXPECT_FALSE(error.serverMessage().empty()) << test.what;
            EXPECT_NE(std::string(error.what()).find("missing"), std::string::npos) << error.what();
        }
    }
}

TEST(SftpChannel, AStoppedServerTimesOutAndAThrowingTickEndsTheWait) {
    Connected c;
    c.Put("news.txt", "1234");
    c.channel.SetReplyTimeout(std::chrono::milliseconds(300));
    c.server.Signal(SIGSTOP);
    // A timeout has to surface as a RemoteError that is not a ConnectionLost: the pipes are still
    // open and the channel is used again below.
    try {
        c.channel.Stat("news.txt");
        ADD_FAILURE() << "a stopped server answered";
    } catch (const ConnectionLost&) {
        ADD_FAILURE() << "a stopped server taken for a lost one";
    } catch (const RemoteError& error) {
        EXPECT_STREQ(error.what(), "The server did not answer for 0.3 seconds.");
    }
    // The late reply is dropped: the next call gets its own.
    c.server.Signal(SIGCONT);
    c.Put("other.txt", "123456");
    // The two files differ in size, so a 4 here would mean that the late reply for news.txt was
    // taken for this one.
    EXPECT_EQ(c.channel.Stat("other.txt").size, 6u);

    // Unrelated to RemoteError, so it shows that an exception from the tick passes through the
    // channel unwrapped.
    struct Cancelled {};
    int ticks = 0;
    // Long enough that the third tick comes before the timeout could end the wait.
    c.channel.SetReplyTimeout(std::chrono::seconds(30));
    c.channel.SetTick([&] {
        if (++ticks == 3) throw Cancelled{};
    });
    c.server.Signal(SIGSTOP);
    EXPECT_THROW(c.channel.Stat("news.txt"), Cancelled);
    EXPECT_EQ(ticks, 3);
    c.server.Signal(SIGCONT);
    c.channel.SetTick({});
    EXPECT_EQ(c.channel.Stat("news.txt").size, 4u);
}

TEST(SftpChannel, TheWatchIsServedWhileARequestWaits) {
    Connected c;
    c.Put("news.txt", "1234");
    int prompt[2];
    ASSERT_EQ(::pipe2(prompt, O_CLOEXEC | O_NONBLOCK), 0);
    // Written before the request, so the watched descriptor is already readable when the wait
    // begins.
    ASSERT_EQ(::write(prompt[1], "?", 1), 1);
    int calls = 0;
    // The server goes on only once the watch has been answered.
    c.channel.SetWatch(Channel::Watch{prompt[0], [&] {
                                          char byte;
                                          EXPECT_EQ(::read(prompt[0], &byte, 1), 1);
                                          ++calls;
                                          c.server.Signal(SIGCONT);
                                          // The watch removes itself while it is running, so the
                                          // channel must stand having it replaced from inside the
                                          // callback. The count of 1 below confirms that it was
                                          // not called again.
                                          c.channel.SetWatch(std::nullopt);
                                      }});
    c.server.Signal(SIGSTOP);
    EXPECT_EQ(c.channel.Stat("news.txt").size, 4u);
    EXPECT_EQ(calls, 1);
    ::close(prompt[0]);
    ::close(prompt[1]);
}

TEST(SftpChannel, AServerKilledMidRequestIsALostConnection) {
    struct Case {
        const char* what;
        std::function<void(Connected&)> call;
        // Whether the request left whole, in which case the server may have acted on it although
        // no reply came.
        bool sent;
    } cases[] = {
        {"a stat written whole", [](Connected& c) { c.channel.Stat("news.txt"); }, true},
        // More than the pipe holds: the first WRITE cannot have gone whole.
        {"an upload stuck in the pipe",
         [](Connected& c) {
             int fd = ::open((c.server.dir / "big").c_str(), O_RDONLY | O_CLOEXEC);
             try {
                 // The handle is made up, which does no harm because the stopped server never
                 // reads the request.
                 c.channel.Upload("handle", fd, {});
             } catch (...) {
                 ::close(fd);
                 throw;
             }
         },
         false},
    };
    for (const Case& test : cases) {
        Connected c;
        c.Put("news.txt", "1234");
        c.Put("big", RandomBytes(1024 * 1024, 3));
        // Asked while the server can still answer, so the upload need not wait for limits from a
        // stopped one.
        c.channel.Limits();
        c.server.Signal(SIGSTOP);
        // Kills from within the wait, once the request is under way. Further ticks signal a
        // zombie, which has no effect, since waitpid runs only in Server's destructor.
        c.channel.SetTick([&] { c.server.Signal(SIGKILL); });
        try {
            test.call(c);
            ADD_FAILURE() << test.what << " succeeded";
        } catch (const ConnectionLost& error) {
            EXPECT_EQ(error.sent(), test.sent) << test.what;
            EXPECT_EQ(error.kind(), RemoteError::Kind::Failed);
            EXPECT_NE(std::string(error.what()).find("lost"), std::string::npos) << error.what();
        }
        EXPECT_TRUE(c.channel.Lost()) << test.what;
        try {
            c.channel.Stat("news.txt");
            ADD_FAILURE() << "a lost channel took a request";
        } catch (const ConnectionLost& error) {
            // Once lost, the channel refuses at once and writes nothing, so sent is false even
            // though an earlier request went whole.
            EXPECT_FALSE(error.sent());
        }
    }
}

}  // namespace
}  // namespace stampwright::remote::sftp
