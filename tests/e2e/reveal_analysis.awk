# The analysis of a staged reveal's captured probes for scene_reveals.sh, run after colours.awk.
# Its input: the probe table (tablefile, one probe a line: feature, place, colour), the
# signatures of the reveal's states in order (sigfile), then the capture, one screenshot a line:
# when its grab began and ended (microseconds) and the colour at each probe.
#
# Mode "state" prints the state of the last grab as state_now does; mode "progress" prints the
# most steps seen so far and the time since that was first seen (ms); mode "report" checks the
# whole run and prints "ok: ..." and "FAIL: ..." lines.
FILENAME == tablefile {
  if (NF == 4) { n++; feat[n] = $1; want[n] = $4; if (!($1 in size)) order[++nf] = $1; size[$1]++ }
  next
}
FILENAME == sigfile { sig[$1] = FNR - 1; steps = FNR - 1; next }
NF == n + 2 {
  frames++
  b[frames] = $1 / 1000; e[frames] = $2 / 1000
  delete hit
  for (i = 1; i <= n; i++) if (colour_within(substr($(i + 2), 1, 6), want[i], tol)) hit[feat[i]]++
  s = ""
  for (j = 1; j <= nf; j++) {
    f = order[j]; m = hit[f] + 0
    st[frames, f] = (m == size[f]) ? 1 : (m == 0 ? 0 : "?")
    if (f != "end" && f != "home") s = s st[frames, f]
  }
  shape[frames] = s
  k[frames] = (s in sig) ? sig[s] : -1
}
function fail(msg) { print "FAIL: " scene ": " msg; bad++ }
# A fault seen in screenshots: told once, for the first screenshot, with the count of the others.
function fault(kind, msg) { if (!(kind in faults)) faultmsg[kind] = msg; faults[kind]++ }
function tell_faults(   kind) {
  for (kind in faults)
    fail(faultmsg[kind] (faults[kind] > 1 ? sprintf(" (and in %d more screenshots)", faults[kind] - 1) : ""))
}
END {
  if (mode == "state") { print k[frames], st[frames, "end"], st[frames, "home"]; exit }
  if (mode == "progress") {
    best = -1; since = 0
    for (i = 1; i <= frames; i++) if (k[i] > best) { best = k[i]; since = b[i] }
    printf "%d %d %d\n", best, (frames ? b[frames] - since : 0), frames
    exit
  }
  if (frames < 3) { fail("only " frames " screenshots were taken"); exit }
  # Every screenshot shows a state that the reveal passes through, in order, with the carrier
  # at its end position from the first step on.
  # A screenshot grabbed while a change was being drawn (the old and the new place of a moved
  # picture are put on the screen one after the other) may show neither state; one such
  # screenshot between a state and the next counts as the start of the change.
  for (i = 2; i < frames; i++)
    if (k[i] < 0 && k[i - 1] >= 0 && k[i + 1] == k[i - 1] + 1) { k[i] = k[i + 1]; torn++ }
  last = 0; arrived = 0; moving = 0
  for (i = 1; i <= frames; i++) {
    if (k[i] < 0) {
      fault("state", sprintf("screenshot %d shows the annotations %s as %s, no state of the reveal", i, order_names, shape[i]))
      continue
    }
    if (k[i] < last)
      fault("order", sprintf("screenshot %d shows the annotations %s as %s (%d steps) after %d steps had been seen", i, order_names, shape[i], k[i], last))
    if (k[i] > last) last = k[i]
    if (st[i, "end"] == "1") { if (!arrived) arrived = i }
    else if (arrived) fault("left", sprintf("screenshot %d: the carrier left its end position again", i))
    if (k[i] > 0 && st[i, "end"] != "1") fault("early", sprintf("screenshot %d shows a reveal step without the carrier at its end", i))
    if (!arrived && st[i, "end"] != "1" && st[i, "home"] != "1") moving = 1
  }
  tell_faults()
  if (!arrived) { fail("the carrier never stood at its end position"); exit }
  if (arrived == 1) fail("the carrier already stood at its end position in the first screenshot")
  if (!moving) fail("the carrier was never seen between home and its end position")
  if (st[frames, "end"] != "1" || st[frames, "home"] != "0")
    fail("after the reveal the carrier is not painted at its end position alone (end " st[frames, "end"] ", home " st[frames, "home"] ")")
  else print "ok: " scene ": after the reveal the carrier stands at its end position, not at home"
  # When each change was first seen: change 0 is the carrier arriving, change j the j-th step.
  first[0] = arrived
  for (j = 1; j <= steps; j++) {
    first[j] = 0
    for (i = 1; i <= frames; i++) if (k[i] >= j) { first[j] = i; break }
    if (!first[j]) { fail("step " j " was never seen"); exit }
    seen = 0
    for (i = 1; i <= frames; i++) if (k[i] == j) seen = 1
    if (!seen) fail("the state after step " j " was never seen on its own")
  }
  # A change first seen in screenshot i happened between the grabs of screenshots i - 1 and i.
  # import reads the screen at the very end of its run, so the time after it stands for the
  # moment of the grab.
  for (j = 0; j <= steps; j++) {
    i = first[j]
    lo[j] = e[i - 1]; hi[j] = e[i]; t[j] = (lo[j] + hi[j]) / 2
  }
  line = ""; tightest = -1
  for (j = 1; j <= steps; j++) {
    est = t[j] - t[j - 1]; most = hi[j] - lo[j - 1]; least = lo[j] - hi[j - 1]
    if (least < 0) least = 0
    if (tightest < 0 || most < tightest) tightest = most
    line = line sprintf(" %d", est)
    what = (j == 1) ? "carrier stop to step 1" : sprintf("step %d to step %d", j - 1, j)
    if (most < minint) fail(sprintf("%s: at most %d ms apart (seen %d ms), expected about 500", what, most, est))
    else if (least > maxint) fail(sprintf("%s: at least %d ms apart (seen %d ms), expected about 500", what, least, est))
  }
  period = (e[frames] - b[1]) / (frames - 1)
  printf "ok: %s: %d screenshots (%d caught during a change), one every %d ms; intervals (ms) from the carrier stop through the %d steps:%s (each at most %d or more)\n", scene, frames, torn, period, steps, line, tightest
}
