#pragma once
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "ui/dialogs.h"

// The dialogs' answers for a benchmark run: the file to open and the date to
// enter. Anything else asked ends the run, since the figures would be wrong.
class BenchAnswers : public stampwright::TDialogs {
public:
    QString file;
    std::optional<QString> date;
    std::optional<std::int64_t> shift;  // seconds
    std::optional<QString> OpenFile(QWidget*, const QString&) override { return file; }
    std::optional<QString> InputQuery(QWidget*, const QString&, const QString&, const QString&) override {
        return date;
    }
    void ShowMessage(QWidget*, const QString& text, const QString&) override {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
        std::exit(1);
    }
    stampwright::TUnsavedAnswer AskSaveChanges(QWidget*, const QString&) override {
        return stampwright::TUnsavedAnswer::Cancel;
    }
    bool AskOverwrite(QWidget*, const QString&, bool) override { return false; }
    std::optional<QString> SaveFile(QWidget*, const QString&) override { return std::nullopt; }
    std::optional<std::int64_t> AskShift(QWidget*, int, const ShiftPreview&, bool) override { return shift; }
    bool AskSaveWithoutBackup(QWidget*, const QString&, const QString&, const QString& reason) override {
        std::fprintf(stderr, "no backup: %s\n", qPrintable(reason));
        std::exit(1);
    }
    bool OpenInDefaultApplication(const QString&) override { return false; }
    void ShowAbout(QWidget*, const QString&, const QString&) override {}
};
