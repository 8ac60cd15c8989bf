// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class Infoform;
}

namespace tonvista::dialogs {

/// The info box: program name and version, the program icon and a credit
/// line, without a title bar; "Ok" closes it.
class AboutDialog : public QDialog {
    Q_OBJECT

public:
    explicit AboutDialog(QWidget* parent = nullptr);
    ~AboutDialog() override;

public slots:
    void showVersion();
    void onCloseClicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void centreOverParent();

    std::unique_ptr<Ui::Infoform> ui;
};

} // namespace tonvista::dialogs
