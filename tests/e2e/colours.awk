# Awk functions for "RRGGBB" colours, for the end-to-end tests' awk programs:
# colour_within(a, b, tol) is 1 when no channel of a and b differs by more than tol.
function colour_channel(s, k) {
  return 16 * (index("0123456789ABCDEF", toupper(substr(s, 2 * k + 1, 1))) - 1) \
    + index("0123456789ABCDEF", toupper(substr(s, 2 * k + 2, 1))) - 1
}
function colour_within(a, b, tol,   k, d) {
  for (k = 0; k < 3; k++) { d = colour_channel(a, k) - colour_channel(b, k); if (d > tol || -d > tol) return 0 }
  return 1
}
