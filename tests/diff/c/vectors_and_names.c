/* Byte and word vectors, SSE and AVX constants in memory, double shifts, and
   C names that NASM reads as its own words. */
signed char bytes_a[64], bytes_b[64];
short words_a[64], words_b[64];
unsigned char table[16];
int gs = 1, eax = 2, byte = 3, dword = 4, rel = 5, seg = 6, wrt = 7, strict = 8, near = 9, far = 10;
int times, equ, section, global;
static int inc = 3;
static double dec = 2.5;

int count_greater(void) {
  int n = 0;
  /* The comparison is signed and adds 1 or 0, so the count is at most 64. */
  for (int i = 0; i < 64; ++i) n += bytes_a[i] > bytes_b[i];
  return n;
}

int count_equal_words(void) {
  int n = 0;
  for (int i = 0; i < 64; ++i) n += words_a[i] == words_b[i];
  return n;
}

void widen(int *out) {
  /* The cast makes a byte of -1 count as 255, while the word keeps its sign. */
  for (int i = 0; i < 64; ++i) out[i] = (unsigned char)bytes_a[i] + words_b[i];
}

void shuffle(unsigned char *out) {
  /* Looks up twice; the mask keeps the second index within the 16 entries. Passing table itself as
     out would make later lookups read changed bytes. */
  for (int i = 0; i < 16; ++i) out[i] = table[table[i] & 15];
}

double scale(double x, int k) { return x * 1.75 + (double)k / 3.0 + dec; }

/* Halves only when the half exceeds 2: 6 becomes 3, but 4 stays 4. */
float halve(float f) { return f * 0.5f > 2.0f ? f * 0.5f : f; }

int below(double a) { return a < 0.25; }

double from_int(const int *p) { return (double)*p; }

/* n must be 0 to 63, here and in shift_right. */
unsigned long long shift_left(unsigned long long v, int n) { return v << n; }

unsigned long long shift_right(unsigned long long v, int n) { return v >> n; }

/* The sum uses inc before raising it, so with the initial values the first call returns 55 + 3 =
   58 and the next 59. */
int names(void) { return gs + eax + byte + dword + rel + seg + wrt + strict + near + far + times + equ + section + global + inc++; }

int *address_of_gs(void) { return &gs; }
