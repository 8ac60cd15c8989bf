// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of a chord call: a minimal QCoreApplication that prints one JSON object.
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QJsonObject chord{{QStringLiteral("root"), QStringLiteral("Eb")},
                            {QStringLiteral("name"), QStringLiteral("Ebm7")},
                            {QStringLiteral("tones"), QJsonArray{QStringLiteral("Eb"), QStringLiteral("F#"),
                                                                 QStringLiteral("A#"), QStringLiteral("C#")}}};
    const QByteArray text = QJsonDocument(chord).toJson(QJsonDocument::Compact) + '\n';
    return std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stdout) == static_cast<std::size_t>(text.size()) ? 0 : 1;
}
