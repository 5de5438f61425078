// A news file is read without waiting on its opening, in pieces that a load
// can be stopped between, and only when the list can hold it.
#include <QLocale>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <future>
#include <thread>

#include "news/news_document.h"
#include "news/news_errors.h"
#include "news/read_errors.h"
#include "news_fixture.h"

using namespace stampwright;

namespace {
// Thrown by the progress callbacks to end a load. It derives from nothing, so a handler for
// std::exception does not catch it.
struct Stopped {};

// Gives whole lines of 37 bytes, newest first, until the size is reached: 20 MiB takes 566,798
// lines and ends 6 bytes over. The stamps keep ten digits and stay within 32 bits at the sizes
// used here.
std::string Lines(std::size_t bytes) {
    std::string text;
    for (int i = 0; text.size() < bytes; ++i) text += std::to_string(2000000000 - i) + "|an article of some length\n";
    return text;
}
}  // namespace

using Reading = NewsFolder;

#ifndef STAMPWRIGHT_PORTABLE_SAVE
// Each path would trap a plain read in its own way: opening a FIFO waits for a writer, and
// /dev/zero never ends. All must be refused with the same reason.
TEST_F(Reading, WhatIsNotARegularFileIsRefusedWithoutWaiting) {
    const QString fifo = Path("fifo"), socket = Path("socket"), folder = Path("folder");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkdir(folder));
    // Binding the socket is what creates its file in the folder; nothing ever connects to it.
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray socketName = QFile::encodeName(socket);
    // sun_path is a short fixed array, so a long temporary folder name must fail here and not
    // overrun it. Strictly less leaves room for the closing zero, which the zeroed struct
    // supplies.
    ASSERT_LT(static_cast<std::size_t>(socketName.size()), sizeof(address.sun_path));
    std::memcpy(address.sun_path, socketName.constData(), static_cast<std::size_t>(socketName.size()));
    ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);

    for (const QString& path : {fifo, QString("/dev/zero"), folder, socket}) {
        SCOPED_TRACE(path.toStdString());
        // On its own thread: a read that waited on the FIFO would hang the test.
        auto read = std::async(std::launch::async, [&] { (void)TNewsDocument::Read(path, RegionalSettings{}, 2026); });
        if (read.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
            ADD_FAILURE() << "waits";
            const int writer = ::open(QFile::encodeName(fifo).constData(), O_WRONLY);  // lets it go
            read.wait();
            ::close(writer);
            continue;
        }
        try {
            // get() throws again, on this thread, what Read threw on the other one.
            read.get();
            ADD_FAILURE() << "read";
        } catch (const EFOpenError& e) {
            EXPECT_EQ(e.Path(), path.toStdString());
            EXPECT_EQ(e.SystemReason(), "Is not a regular file");
            EXPECT_EQ(std::string(e.what()), "Cannot open file \"" + path.toStdString() + "\". Is not a regular file");
        }
    }
    ::close(listener);
}
#endif

TEST_F(Reading, ProgressComesEveryFewMebibytesAndCanStopTheLoad) {
    const QString news = Path("news.txt");
    const std::string text = Lines(std::size_t{20} << 20);
    Put(news, text);
    constexpr std::size_t kPiece = std::size_t{4} << 20;

    std::vector<std::size_t> told;
    TNewsDocument::LoadProgress progress;
    // Gets the bytes read so far, not the size of the last piece, together with the size of the
    // file.
    progress.bytes = [&](std::size_t read, std::size_t size) {
        EXPECT_EQ(size, text.size());
        told.push_back(read);
    };
    const TNewsDocument::LoadedFile file = TNewsDocument::Read(news, RegionalSettings{}, 2026, progress);
    // Every line made by Lines ends in LF, so the breaks count the articles.
    EXPECT_EQ(file.items.Count(), static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')));
    // 20 MiB in pieces of at most 4 MiB needs five calls or more.
    ASSERT_GE(told.size(), 5u);
    EXPECT_EQ(told.back(), text.size());
    for (std::size_t k = 0; k < told.size(); ++k) {
        const std::size_t before = k == 0 ? 0 : told[k - 1];
        EXPECT_GT(told[k], before);
        EXPECT_LE(told[k] - before, kPiece) << "call " << k;
    }

    // Stopped after the first piece: nothing more is read.
    std::size_t calls = 0;
    // The exception leaves Read as it was thrown, so a caller can tell its own stop from a read
    // error.
    progress.bytes = [&](std::size_t read, std::size_t) {
        ++calls;
        EXPECT_LE(read, kPiece);
        throw Stopped{};
    };
    EXPECT_THROW(TNewsDocument::Read(news, RegionalSettings{}, 2026, progress), Stopped);
    EXPECT_EQ(calls, 1u);
}

TEST_F(Reading, AFileThatKeepsGrowingIsReadToAnEnd) {
    const QString news = Path("news.txt");
    const std::string first = Lines(std::size_t{10} << 20);
    Put(news, first);
    const std::string more = Lines(std::size_t{1} << 20);
    std::size_t appended = 0;
    TNewsDocument::LoadProgress progress;
    progress.bytes = [&](std::size_t, std::size_t) {  // another program adds lines all the time
        // Each call adds another 1 MiB, so a reader that ran after the end would never reach it.
        // The limit of 100 turns that into a failure instead of an endless test.
        if (appended == 100) throw Stopped{};  // followed it for ever
        QFile f(news);
        ASSERT_TRUE(f.open(QIODevice::Append));
        ASSERT_EQ(f.write(more.data(), static_cast<qint64>(more.size())), static_cast<qint64>(more.size()));
        ++appended;
    };
    const TNewsDocument::LoadedFile file = TNewsDocument::Read(news, RegionalSettings{}, 2026, progress);
    const auto lines = [](const std::string& s) { return static_cast<std::size_t>(std::count(s.begin(), s.end(), '\n')); };
    // What was there once the first size was read: lines added meanwhile are kept, but not followed for ever.
    EXPECT_GT(file.items.Count(), lines(first));
    // Strictly less, because the lines added by the last call came too late to be read.
    EXPECT_LT(file.items.Count(), lines(first) + appended * lines(more));
    // Each append adds the same 28,340 lines, so a remainder would mean that the load stopped
    // inside one of them.
    EXPECT_EQ((file.items.Count() - lines(first)) % lines(more), 0u);
}

TEST_F(Reading, AFileOfMoreArticlesThanTheListHoldsIsRefused) {
    Put(Path("news.txt"), "4|d\n3|c\n2|b\n1|a\n");
    // The last argument is the most articles allowed: four rows pass a limit of 4 and fail a limit
    // of 3.
    EXPECT_EQ(TNewsDocument::Read(Path("news.txt"), RegionalSettings{}, 2026, {}, 4).items.Count(), 4u);
    try {
        (void)TNewsDocument::Read(Path("news.txt"), RegionalSettings{}, 2026, {}, 3);
        ADD_FAILURE() << "read";
    } catch (const EFOpenError& e) {
        EXPECT_EQ(e.SystemReason(), "Has more than 3 articles, more than the list can hold");
    }
    // The window counts rows in an int.
    const QLocale was;
    // The number in the message is grouped as the default locale says, so the commas need a fixed
    // one. The default holds for the whole process and is put back afterwards.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(kMostArticles, 2147483647u);
    EXPECT_EQ(TooManyArticlesReason(kMostArticles), "Has more than 2,147,483,647 articles, more than the list can hold");
    QLocale::setDefault(was);
}
