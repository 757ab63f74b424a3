// The media control commands for movie devices ("AVIVideo"). Devices play on the game thread:
// the message loop advances them (PeekMessageA), so the game only sends commands and gets
// MM_MCINOTIFY back through its queue, as with a device that plays on its own.
#include "platform/MoviePlayer.h"
#include "platform/PlatformState.h"

#include <strings.h>

#include <algorithm>
#include <map>

namespace platform {

namespace {

struct MciDevice {
    MCIDEVICEID id = 0;
    MoviePlayer player;
    HWND window = nullptr;
    HWND callback = nullptr;  // where the running play's notification goes
    bool pending = false;     // a notifying play has not been answered yet
};

std::map<MCIDEVICEID, std::unique_ptr<MciDevice>>& Devices() {
    static std::map<MCIDEVICEID, std::unique_ptr<MciDevice>> devices;
    // A platform reset closes every movie first, before the windows they play in go.
    static const bool registered = (AddResetHook([] { Devices().clear(); }), true);
    (void)registered;
    return devices;
}

MCIDEVICEID g_nextId = 1;

HWND CallbackOf(DWORD_PTR param) {
    return param ? reinterpret_cast<HWND>(reinterpret_cast<const MCI_GENERIC_PARMS*>(param)->dwCallback) : nullptr;
}

void Notify(HWND window, WPARAM code, MCIDEVICEID id) {
    if (window) PostMessageA(window, MM_MCINOTIFY, code, static_cast<LPARAM>(id));
}

void Answer(MciDevice& d, WPARAM code) {
    if (!d.pending) return;
    d.pending = false;
    Notify(d.callback, code, d.id);
}

MCIERROR Open(DWORD_PTR flags, DWORD_PTR param) {
    if (!param) return MCIERR_MISSING_PARAMETER;
    auto* p = reinterpret_cast<MCI_DGV_OPEN_PARMSA*>(param);
    if (!(flags & MCI_OPEN_TYPE) || !p->lpstrDeviceType || strcasecmp(p->lpstrDeviceType, "AVIVideo") != 0)
        return MCIERR_INVALID_DEVICE_NAME;
    if (!(flags & MCI_OPEN_ELEMENT) || !p->lpstrElementName) return MCIERR_MISSING_PARAMETER;
    if (GetFileAttributesA(p->lpstrElementName) == INVALID_FILE_ATTRIBUTES) return MCIERR_FILE_NOT_FOUND;
    auto d = std::make_unique<MciDevice>();
    if (!d->player.Open(ResolvePath(p->lpstrElementName))) return MCIERR_INVALID_FILE;
    if (d->player.HasSound()) d->player.SetAudioOut(MakeMixerAudioOut());
    d->id = g_nextId++;
    if (g_nextId == 0) g_nextId = 1;
    p->wDeviceID = d->id;
    Devices()[d->id] = std::move(d);
    return 0;
}

MCIERROR Put(MciDevice& d, DWORD_PTR flags, DWORD_PTR param) {
    if (!(flags & MCI_DGV_PUT_DESTINATION)) return MCIERR_MISSING_PARAMETER;
    if (!(flags & MCI_DGV_RECT))  // back to the movie's own size in the corner
        return d.player.SetDestination(0, 0, d.player.Width(), d.player.Height()) ? 0 : MCIERR_OUTOFRANGE;
    if (!param) return MCIERR_MISSING_PARAMETER;
    const RECT& rc = reinterpret_cast<const MCI_DGV_RECT_PARMS*>(param)->rc;
    return d.player.SetDestination(rc.left, rc.top, rc.right, rc.bottom) ? 0 : MCIERR_OUTOFRANGE;
}

MCIERROR Window(MciDevice& d, DWORD_PTR flags, DWORD_PTR param) {
    if (!(flags & MCI_DGV_WINDOW_HWND)) return 0;
    if (!param) return MCIERR_MISSING_PARAMETER;
    const HWND hwnd = reinterpret_cast<const MCI_DGV_WINDOW_PARMSA*>(param)->hWnd;
    if (hwnd && !IsWindow(hwnd)) return MCIERR_OUTOFRANGE;
    d.window = hwnd;
    d.player.SetVideoOut(hwnd ? MakeWindowVideoOut(hwnd) : nullptr);
    return 0;
}

MCIERROR Play(MciDevice& d, DWORD_PTR flags, DWORD_PTR param) {
    if ((flags & MCI_NOTIFY) && !param) return MCIERR_MISSING_PARAMETER;
    Answer(d, MCI_NOTIFY_SUPERSEDED);
    if (flags & MCI_NOTIFY) {
        d.pending = true;
        d.callback = CallbackOf(param);
    }
    d.player.Play();
    return 0;
}

void Withdraw(MCIDEVICEID id) {
    auto& q = State().queue;
    q.erase(std::remove_if(q.begin(), q.end(),
                           [id](const MSG& m) {
                               return m.message == MM_MCINOTIFY && m.lParam == static_cast<LPARAM>(id);
                           }),
            q.end());
}

}  // namespace

void ServiceMovies() {
    for (auto& [id, d] : Devices())
        if (d->player.Service()) Answer(*d, MCI_NOTIFY_SUCCESSFUL);
}

namespace test {

bool GetMovieStatus(UINT deviceId, MovieStatus* status) {
    auto it = Devices().find(deviceId);
    if (it == Devices().end() || !status) return false;
    const MciDevice& d = *it->second;
    status->window = d.window;
    status->destination = d.player.Destination();
    status->playing = d.player.Playing();
    status->position = d.player.Position();
    status->picturesShown = d.player.PicturesShown();
    status->shownTime = d.player.ShownTime();
    status->soundFrames = d.player.SoundFrames();
    return true;
}

}  // namespace test
}  // namespace platform

MCIERROR mciSendCommandA(MCIDEVICEID device, UINT message, DWORD_PTR flags, DWORD_PTR param) {
    using namespace platform;
    if (message == MCI_OPEN) {
        const MCIERROR e = Open(flags, param);
        if (e == 0 && (flags & MCI_NOTIFY))
            Notify(CallbackOf(param), MCI_NOTIFY_SUCCESSFUL, reinterpret_cast<MCI_DGV_OPEN_PARMSA*>(param)->wDeviceID);
        return e;
    }
    auto it = Devices().find(device);
    if (it == Devices().end()) return MCIERR_INVALID_DEVICE_ID;
    MciDevice& d = *it->second;
    MCIERROR e = 0;
    switch (message) {
        case MCI_PUT: e = Put(d, flags, param); break;
        case MCI_WINDOW: e = Window(d, flags, param); break;
        case MCI_PLAY: return Play(d, flags, param);
        case MCI_STOP:
            d.player.Stop();
            Answer(d, MCI_NOTIFY_ABORTED);
            break;
        case MCI_CLOSE:
            // The owner is done with the movie: an answer still waiting in the queue (the one
            // this close's own stop just posted, or the end of the movie not yet dispatched)
            // would run its end handling a second time, so it is taken back.
            d.player.Stop();
            d.pending = false;
            Withdraw(device);
            Devices().erase(it);
            break;
        default: return MCIERR_UNRECOGNIZED_COMMAND;
    }
    if (e == 0 && (flags & MCI_NOTIFY)) Notify(CallbackOf(param), MCI_NOTIFY_SUCCESSFUL, device);
    return e;
}
