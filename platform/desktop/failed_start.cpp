#include "platform/desktop/failed_start.h"

#include <algorithm>
#include <string_view>

#include "platform/desktop/x_server_probe.h"

namespace platform {

namespace {

// Qt's words, the same from Qt 5 to Qt 6.8.
constexpr std::string_view kNotFound = "Could not find the Qt platform plugin \"";
constexpr std::string_view kNotLoaded = "Could not load the Qt platform plugin \"";
constexpr std::string_view kNoPlugin = "no Qt platform plugin could be initialized";
constexpr std::string_view kAvailable = "Available platform plugins are: ";
constexpr std::string_view kNoXServer = "could not connect to display ";
constexpr std::string_view kNoCompositor = "wl_display";

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// The plugin named in quotes after one of Qt's two plugin messages.
std::optional<std::string> pluginNamed(std::string_view message, std::string_view opening) {
    const auto at = message.find(opening);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view rest = message.substr(at + opening.size());
    return std::string(rest.substr(0, rest.find('"')));
}

std::vector<std::string> pluginsNamed(const FailedStart& start, std::string_view opening) {
    std::vector<std::string> plugins;
    for (const std::string& message : start.messages) {
        if (auto plugin = pluginNamed(message, opening)) {
            plugins.push_back(*plugin);
        }
    }
    return plugins;
}

// The plugins Qt lists as there, sorted: "Available platform plugins are: xcb, vnc, wayland."
std::vector<std::string> availablePlugins(std::string_view fatal) {
    std::vector<std::string> plugins;
    const auto at = fatal.find(kAvailable);
    if (at == std::string_view::npos) {
        return plugins;
    }
    std::string_view list = fatal.substr(at + kAvailable.size());
    list = list.substr(0, list.find_first_of(".\n"));
    while (!list.empty()) {
        const auto comma = list.find(',');
        std::string_view name = list.substr(0, comma);
        while (!name.empty() && name.front() == ' ') {
            name.remove_prefix(1);
        }
        if (!name.empty()) {
            plugins.emplace_back(name);
        }
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    }
    std::sort(plugins.begin(), plugins.end());
    return plugins;
}

std::string joined(const std::vector<std::string>& parts, std::string_view separator) {
    std::string text;
    for (const std::string& part : parts) {
        text += (text.empty() ? "" : std::string(separator)) + part;
    }
    return text;
}

bool isSet(const std::optional<std::string>& value) {
    return value.has_value() && !value->empty();
}

bool isWayland(std::string_view plugin) {
    return plugin.starts_with("wayland");
}

// Who chose the platform: the command line over the environment, as in Qt.
struct Request {
    std::string platform;  // as asked for, possibly a list: "wayland;xcb"
    std::string askedBy;   // "-platform wayland", "QT_QPA_PLATFORM=wayland" or empty
    std::string undo;      // how to stop asking for it
};

Request requestOf(const FailedStart& start) {
    if (isSet(start.platformOption)) {
        return {*start.platformOption, "-platform " + *start.platformOption, "leave out -platform"};
    }
    if (isSet(start.platformVariable)) {
        return {*start.platformVariable, "QT_QPA_PLATFORM=" + *start.platformVariable,
                "unset QT_QPA_PLATFORM"};
    }
    return {};
}

std::string missingPluginLines(const FailedStart& start, const std::string& plugin) {
    const Request request = requestOf(start);
    const std::vector<std::string> there = availablePlugins(start.fatal);
    std::string line = "virola: Qt has no platform plugin \"" + plugin + "\" (asked for by " +
                       (request.askedBy.empty() ? "Qt's default" : request.askedBy) + ")";
    if (there.empty()) {
        return line + ", nor any other\n" +
               "virola: install Qt's platform plugins (Debian and Ubuntu: libqt6gui6 for X11, "
               "qt6-wayland for Wayland)\n";
    }
    line += "; it has " + joined(there, ", ") + "\n";
    if (request.askedBy.empty()) {
        return line +
               "virola: set QT_QPA_PLATFORM to one of those: xcb for X11, wayland for "
               "Wayland\n";
    }
    return line + "virola: " + request.undo +
           ", or ask for one of those: xcb for X11, wayland for Wayland\n";
}

// The X display Qt tried, from its message, and what named it.
struct XDisplay {
    std::string name;
    std::string namedBy;  // "-display :1" or "DISPLAY=:1"
};

std::optional<XDisplay> xDisplayTried(const FailedStart& start) {
    for (const std::string& message : start.messages) {
        const auto at = message.find(kNoXServer);
        if (at != std::string::npos) {
            const std::string name = message.substr(at + kNoXServer.size());
            const bool byOption = isSet(start.displayOption);
            return XDisplay{name, (byOption ? "-display " : "DISPLAY=") + name};
        }
    }
    return std::nullopt;
}

// What was said besides the plugin messages themselves: the plugins' own reasons.
std::string qtsReasons(const FailedStart& start) {
    std::vector<std::string> reasons;
    const auto add = [&reasons](std::string reason) {
        std::replace(reason.begin(), reason.end(), '\n', ' ');
        reason.erase(reason.find_last_not_of(' ') + 1);
        reasons.push_back(reason);
    };
    for (const std::string& message : start.messages) {
        if (!contains(message, kNotLoaded) && !contains(message, kNotFound)) {
            add(message);
        }
    }
    if (!contains(start.fatal, kNoPlugin)) {
        add(start.fatal);
    }
    return reasons.empty() ? "Qt gave no reason" : joined(reasons, "; ");
}

std::string otherFailureLines(const FailedStart& start, const std::vector<std::string>& failed) {
    const Request request = requestOf(start);
    const std::string plugin = !failed.empty() ? joined(failed, "\", \"") : request.platform;
    std::string line = plugin.empty()
                           ? "virola: Qt could not start"
                           : "virola: Qt's platform plugin \"" + plugin + "\" could not start";
    line += ": " + qtsReasons(start) + "\n";
    if (!request.askedBy.empty()) {
        line += "virola: " + request.undo + " to show the game on the desktop's own display\n";
    }
    return line;
}

// Every failed plugin is one that shows windows on a display, and failed for want of it.
bool onlyDisplaysFailed(const FailedStart& start, const std::vector<std::string>& failed) {
    if (!contains(start.fatal, kNoPlugin) || failed.empty()) {
        return false;
    }
    const auto said = [&start](std::string_view part) {
        return std::any_of(start.messages.begin(), start.messages.end(),
                           [part](const std::string& message) { return contains(message, part); });
    };
    return std::all_of(failed.begin(), failed.end(), [&said](const std::string& plugin) {
        return plugin == "xcb" ? said(kNoXServer) : isWayland(plugin) && said(kNoCompositor);
    });
}

std::string unservedDisplayLine(const FailedStart& start) {
    std::string named;
    if (isSet(start.waylandDisplay)) {
        named = "WAYLAND_DISPLAY=" + *start.waylandDisplay;
    }
    const std::string x = isSet(start.displayOption) ? "-display " + *start.displayOption
                          : isSet(start.display)     ? "DISPLAY=" + *start.display
                                                     : "";
    if (!x.empty()) {
        named += (named.empty() ? "" : ", ") + x;
    }
    return "virola: cannot open a display to show the game on (" + named + ")\n";
}

}  // namespace

std::string explainFailedStart(const FailedStart& start) {
    if (const std::vector<std::string> missing = pluginsNamed(start, kNotFound); !missing.empty()) {
        return missingPluginLines(start, missing.front());
    }
    const std::vector<std::string> failed = pluginsNamed(start, kNotLoaded);
    if (!onlyDisplaysFailed(start, failed)) {
        return otherFailureLines(start, failed);
    }
    if (!isSet(start.display) && !isSet(start.waylandDisplay) && !isSet(start.displayOption)) {
        return "virola: no display to show the game on: neither DISPLAY nor WAYLAND_DISPLAY is "
               "set\n";
    }
    if (const auto x = xDisplayTried(start); x && xServerAnswers(x->name)) {
        return "virola: the X server of " + x->namedBy +
               " refused the game, as it says above: let the game in with that server's cookie "
               "(XAUTHORITY, xauth), or name another display\n";
    }
    const Request request = requestOf(start);
    const bool onlyWayland = std::all_of(failed.begin(), failed.end(), isWayland);
    if (onlyWayland && !request.askedBy.empty() && !isSet(start.waylandDisplay)) {
        const std::string x = isSet(start.displayOption) ? *start.displayOption : *start.display;
        return "virola: no Wayland compositor to show the game on: " + request.askedBy +
               " asks for Wayland, and WAYLAND_DISPLAY is not set\n" + "virola: " + request.undo +
               " to show the game on the X display " + x + "\n";
    }
    return unservedDisplayLine(start);
}

}  // namespace platform
