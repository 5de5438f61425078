#pragma once
// A test's files, byte for byte.
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <string>

namespace stampwright::testing {

inline std::string Read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return "<none>";
    return file.readAll().toStdString();
}

inline void Put(const QString& path, const std::string& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

}  // namespace stampwright::testing
