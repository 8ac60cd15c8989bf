// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program on the X server of $DISPLAY and prints, in milliseconds from its start, when its
// first top-level window was mapped and when that window was first drawn into (the X DAMAGE
// extension's first report on it), then ends the program with SIGKILL.
//   windowwatch PROGRAM [ARGUMENTS...]
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fputs("usage: windowwatch PROGRAM [ARGUMENTS...]\n", stderr);
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        std::fputs("windowwatch: no X server\n", stderr);
        return 1;
    }
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection, &xcb_damage_id);
    if (damage == nullptr || damage->present == 0) {
        std::fputs("windowwatch: the X server has no DAMAGE extension\n", stderr);
        return 1;
    }
    std::free(xcb_damage_query_version_reply(connection, xcb_damage_query_version(connection, 1, 1), nullptr));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    const Clock::time_point start = Clock::now();
    pid_t child = 0;
    if (posix_spawnp(&child, argv[1], nullptr, nullptr, argv + 1, environ) != 0) {
        std::fprintf(stderr, "windowwatch: cannot start %s\n", argv[1]);
        return 1;
    }
    double mapped = -1;
    double drawn = -1;
    std::vector<xcb_window_t> watched; // every real window created, from its creation, so no drawing goes unseen
    xcb_window_t window = XCB_NONE;    // the first of them mapped
    while (drawn < 0) {
        std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(xcb_wait_for_event(connection), &std::free);
        if (!event)
            break;
        const int type = event->response_type & 0x7F;
        if (type == XCB_CREATE_NOTIFY) {
            // Qt's selection owner and client leader are a few pixels wide and never mapped.
            const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event.get());
            if (created->override_redirect == 0 && created->width >= 32 && created->height >= 32) {
                watched.push_back(created->window);
                xcb_damage_create(connection, xcb_generate_id(connection), created->window,
                                  XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                xcb_flush(connection);
            }
        } else if (type == XCB_MAP_NOTIFY && mapped < 0) {
            const xcb_window_t shown = reinterpret_cast<xcb_map_notify_event_t*>(event.get())->window;
            if (std::ranges::find(watched, shown) != watched.end()) {
                window = shown;
                mapped = millisecondsSince(start);
            }
        } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY && mapped >= 0) {
            if (reinterpret_cast<xcb_damage_notify_event_t*>(event.get())->drawable == window)
                drawn = millisecondsSince(start);
        }
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    xcb_disconnect(connection);
    if (drawn < 0) {
        std::fputs("windowwatch: the program drew no window\n", stderr);
        return 1;
    }
    std::printf("%.2f %.2f\n", mapped, drawn);
    return 0;
}
