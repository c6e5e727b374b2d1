/* A probe of the linker's layout: one thread-local variable, so that the program has a .tbss,
   and PAD bytes of text, which move where the text ends. It exits 0 when it starts. */
#define KAW_TEXT(x) #x
#define KAW_SKIP(x) KAW_TEXT(x)
__thread int probe_counter;
__asm__(".text\n.globl relro_probe_pad\nrelro_probe_pad:\n.skip " KAW_SKIP(PAD) "\n");
int main(void) {
  probe_counter++;
  return probe_counter - 1;
}
