.pragma library

// The common steps of pages whose controls each stand for one setting. A pair is
// [control, setting name]; a control with minval/maxval is a slider, else a box.
// Apply writes only controls that differ from what they were loaded with: a stored
// value a control cannot show (shown at its nearer end) stays as stored.

function defaultFor(settings, name) {
    return settings["getDefaultFor" + name.charAt(0).toUpperCase() + name.slice(1)]()
}

function clamp(v, lo, hi) {
    const n = Math.round(Number(v))
    return isNaN(n) ? lo : Math.max(lo, Math.min(hi, n))
}

function _isSlider(c) {
    return c.minval !== undefined && c.maxval !== undefined
}

function load(settings, pairs) {
    for (const [c, name] of pairs) {
        if (_isSlider(c))
            c.loadAndSetDefault(clamp(settings[name], c.minval, c.maxval))
        else
            c.loadAndSetDefault(settings[name])
    }
}

function apply(settings, pairs) {
    for (const [c, name] of pairs) {
        if (c.hasChanged())
            settings[name] = _isSlider(c) ? c.value : c.checked
        c.saveDefault()
    }
}

// stages the built-in defaults; nothing is written before apply
function reset(settings, pairs) {
    for (const [c, name] of pairs) {
        const d = defaultFor(settings, name)
        if (_isSlider(c))
            c.setValue(clamp(d, c.minval, c.maxval))
        else
            c.checked = d
    }
}

function anyChanged(controls) {
    return controls.some(c => c.hasChanged())
}
