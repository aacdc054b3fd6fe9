.pragma library

// Combination strings as the shortcut store keeps them, and the small decisions the
// dispatcher takes on command strings. The names of modifiers, keys, buttons, wheel
// turns and strokes come from the shortcut service; here they are only put together.

// Qt key codes of the modifier keys: pressed alone they add no key name ("Ctrl+").
const modifierKeys = [0x01000020 /* Shift */, 0x01000021 /* Control */, 0x01000022 /* Meta */,
                      0x01000023 /* Alt */, 0x01001103 /* AltGr */]

const externalSeparator = ":/:/:"

function isModifierKey(key) {
    return modifierKeys.indexOf(key) !== -1
}

// ["Ctrl", "Shift"] -> "Ctrl+Shift+"; no modifier -> ""
function modifierPart(names) {
    if(!names || names.length === 0)
        return ""
    return names.join("+") + "+"
}

function keyCombo(modifierNames, key, keyName) {
    return modifierPart(modifierNames) + (isModifierKey(key) ? "" : keyName)
}

// A symbol that needs Shift on one layout and not on another ("+" is Shift+"=" on a US
// keyboard, a key of its own on a German one) arrives with Shift. The combination
// without Shift, for use when the one with it is not bound: "Shift++" -> "+",
// "Ctrl+Shift++" -> "Ctrl++". Letters, digits (the digit row arrives as digits, and
// Shift+1 rates), named keys and the keypad keep their Shift; a key without Shift
// gives "".
function withoutShift(modifierNames, key, keyName) {
    if(!modifierNames || modifierNames.indexOf("Shift") === -1 || modifierNames.indexOf("Keypad") !== -1)
        return ""
    // printable Latin-1 other than space: "!" to "~" and "¡" to "ÿ"
    if(key < 0x21 || key > 0xff || (key > 0x7e && key < 0xa1) || (key >= 0x30 && key <= 0x39))
        return ""
    const ch = String.fromCharCode(key)
    // a letter is told from its case: Shift+A is not A
    if(ch.toLowerCase() !== ch.toUpperCase())
        return ""
    return keyCombo(modifierNames.filter(n => n !== "Shift"), key, keyName)
}

function buttonCombo(modifierNames, buttonName) {
    return modifierPart(modifierNames) + buttonName
}

function wheelCombo(modifierNames, wheelName) {
    return modifierPart(modifierNames) + wheelName
}

function doubleClickCombo(modifierNames) {
    return modifierPart(modifierNames) + "Double Click"
}

// A stroke is recorded only when it changes direction: "E", "E" stays one "E".
function appendStroke(path, dir) {
    if(dir === "" || (path.length > 0 && path[path.length-1] === dir))
        return path
    return path.concat([dir])
}

// "Right Button" with ["W", "E"] -> "Right Button+WE"; without strokes the button alone
function gestureCombo(button, path) {
    if(path.length === 0)
        return button
    return button + "+" + path.join("")
}

function isInternal(cmd) {
    return cmd.startsWith("__")
}

// Held flick and move keys must scroll smoothly, so these pass the rate limit.
function isRateExempt(cmd) {
    return cmd.startsWith("__flickView") || cmd.startsWith("__moveView")
}

// program, arguments and close flag; null for a string that is not three fields
function splitExternal(cmd) {
    const parts = cmd.split(externalSeparator)
    if(parts.length !== 3)
        return null
    return { "program": parts[0], "arguments": parts[1], "closeWindow": Number(parts[2]) === 1 }
}

// The rating commands end in their number: "__setRating4" -> 4; anything else -> -1.
function ratingOf(cmd) {
    const m = /^__setRating([0-5])$/.exec(cmd)
    return m === null ? -1 : Number(m[1])
}

// The path that stands for what is shown: a member of an archive or a page of a
// document is addressed through its container, the way the image loaders read it.
function clipboardPath(file, insideTotal, insideNum, insideName, isArchive, isDocument) {
    if(insideTotal > 0 && isArchive && file.indexOf("::ARC::") === -1)
        return insideName + "::ARC::" + file
    if(insideTotal > 0 && isDocument && file.indexOf("::PDF::") === -1)
        return insideNum + "::PDF::" + file
    return file
}
